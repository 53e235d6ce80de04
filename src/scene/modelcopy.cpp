// The function mask, and the copies that share whatever it does not let them change.
#include "scene/model.h"

#include <functional>
#include <mutex>

namespace nuvo {
namespace {

// The functions that write each kind of array.
constexpr u32 writespositions =
    FM_CHANGE_X | FM_CHANGE_Y | FM_CHANGE_Z | FM_MIRROR | FM_ANIMATE_VERTICES;
constexpr u32 writesnormals = FM_CHANGE_NORMALS | FM_MIRROR | FM_ANIMATE_NORMALS;
constexpr u32 writescolours = FM_ANIMATE_COLOURS | FM_RECOLOUR;
constexpr u32 writesbillboards = FM_ANIMATE_COLOURS | FM_ANIMATE_ALPHA | FM_ANIMATE_BILLBOARDS;
// With these a copy starts unlit.
constexpr u32 lightsitself = relightmask & ~FM_ANIMATE_COLOURS;

constexpr int sparefacetypes = 100;

void checknarrower(const model& current, u32 mask) {
    if (!current.permits(mask)) {
        throw IllegalArgumentException("Can't re-enable previously disabled functions");
    }
}

// More than the model has billboards, if its parameters came through a cache.
int billboardrecords(const model& of) {
    return std::max(of.billboards.count(), of.billboardparams.count());
}

// Makes the copy aside, so that a failure leaves no destination whose arrays and counts disagree.
class copier {
public:
    copier(model& source, const model& destination, model& cache, u32 mask, copyoptions options)
        : source(source), destination(destination), cache(cache), options(options), copy(source) {
        copy.functionmask = mask;
        copy.sharednormals.release();
        copy.toolkit = destination.toolkit;
        copy.pivot = destination.pivot;
        copy.pivotcentroid = destination.pivotcentroid;
        copy.colourschanged = destination.colourschanged;
    }

    model&& finish() {
        ownif(writespositions, &model::positions, &model::vertexcount);
        ownif(writescolours, &model::fhsl, &model::facecount);
        takelitcolours();
        takealpha();
        takenormals();
        ownif(FM_RETEXTURE, &model::textureids, &model::texturedfacecount);
        ownif(FM_SHARELIGHT, &model::facetypes, &model::facecount,
              options.facetypeslack ? sparefacetypes : 0);
        takebillboardparams();
        return std::move(copy);
    }

private:
    void takelitcolours() {
        if (copy.permitsany(lightsitself)) {
            copy.litcolours.release();
            return;
        }
        if (options.preparesource) {
            source.needlight();
            copy.litcolours = source.litcolours;
        }
        // The cache gets ready for colours that are yet to come, unless it has faces of its own,
        // which would then pass for lit.
        if (copy.permits(FM_ANIMATE_COLOURS) && copy.litcolours.isnull() && cache.facecount == 0) {
            borrow(&model::litcolours, &model::facecount, 0);
        }
        ownif(FM_ANIMATE_COLOURS, &model::litcolours, &model::facecount);
    }

    void takealpha() {
        if (copy.permits(FM_ANIMATE_ALPHA) && copy.facealpha.isnull()) {
            copy.facealpha = borrow(&model::facealpha, &model::facecount, 0);
            fillbytes(copy.facealpha.data(), 0, copy.facecount);
        } else {
            ownif(FM_ANIMATE_ALPHA, &model::facealpha, &model::facecount);
        }
    }

    void takenormals() {
        if (options.preparesource || copy.permitsany(writesnormals)) {
            source.neednormals();
            copy.vertexnormals = source.vertexnormals;
            copy.facenormals = source.facenormals;
        }
        ownif(writesnormals, &model::vertexnormals, &model::drawnvertexcount);
        ownif(writesnormals, &model::facenormals, &model::facecount);
    }

    // Even without billboards, so that a destination that is its own cache keeps the block.
    void takebillboardparams() {
        if (copy.permitsany(writesbillboards) && copy.billboardparams.isnull()) {
            copy.billboardparams = borrow(&model::billboardparams, billboardrecords, 0);
        } else {
            ownif(writesbillboards, &model::billboardparams, billboardrecords);
        }
    }

    // Replaces a shared array by a copy of it, if the new mask lets one of the functions write it.
    template <class array, class counter>
    void ownif(u32 writers, array model::*field, counter countof, int slack = 0) {
        if (copy.permitsany(writers) && !(copy.*field).isnull()) {
            array own = borrow(field, countof, slack);
            own.copy(copy.*field, std::invoke(countof, copy));
            copy.*field = std::move(own);
        }
    }

    // The cache's array if it is long enough, else a new one, which the cache then keeps. A block
    // that the source holds is never lent, or editing the copy would change the source too; but a
    // copy onto the source itself may keep its blocks.
    template <class array, class counter>
    array borrow(array model::*field, counter countof, int slack) {
        const int count = std::invoke(countof, copy);
        array& kept = cache.*field;
        const bool heldbysource = kept.shareswith(source.*field) && &source != &destination;
        if (!kept.isnull() && !kept.iscleared() && kept.count() >= count && !heldbysource) {
            return kept;
        }
        // The destination holds on to the new array anyway, and a source must keep its own.
        if (&cache == &destination || &cache == &source) {
            return {*source.memorymanager, count + slack};
        }
        // Java may name a model with a mesh of its own, which must not get too short an array.
        kept = {*source.memorymanager, std::max(count + slack, std::invoke(countof, cache))};
        return kept;
    }

    model& source;
    const model& destination;
    model& cache;
    copyoptions options;
    model copy; // starts by sharing everything
};

} // namespace

void model::copywithmask(model& destination, model& cache, u32 mask, copyoptions options) {
    checknarrower(*this, mask);
    const auto locked =
        memorymanager ? std::unique_lock(*memorymanager) : std::unique_lock<nuvo::memorymanager>();
    destination = copier(*this, destination, cache, mask, options).finish();
}

void model::setfunctionmask(u32 mask) {
    checknarrower(*this, mask);
    if (permits(FM_SHARELIGHT) && (mask & FM_SHARELIGHT) == 0) {
        for (int face = 0; face < facecount; ++face) {
            if (type(face) == facetype::hidden) {
                facetypes[face] = facetype::smooth;
            }
        }
        light();
    }
    functionmask = mask;
}

} // namespace nuvo
